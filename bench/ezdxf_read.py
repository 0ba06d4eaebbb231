#!/usr/bin/python3
"""The yardstick of the import benchmark: ezdxf reading the same drawing.

ezdxf_read.py FILE  prints the time ezdxf.readfile takes and the entities it read.
"""
import sys
import time

import ezdxf

start = time.perf_counter()
doc = ezdxf.readfile(sys.argv[1])
seconds = time.perf_counter() - start
print("ezdxf: %d entities in %.3f s" % (len(doc.modelspace()), seconds))
