"""The X side of the GUI checks: the screen's pixels and PNG files, keys, the active window,
titles and map states, straight over Xlib and XTest (ctypes, standard library only).

gui_check.py builds the checks' steps on these; nothing here waits or knows the program.
"""

import ctypes
import ctypes.util
import struct
import zlib


class Failure(Exception):
    pass


# ---- PNG reading (standard library only) ---------------------------------------------------

def read_png(path):
    """Returns (width, height, rows) with rows a list of bytes objects in RGB order."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, color, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(color)
    if depth != 8 or channels is None or interlace:
        raise Failure(f"unsupported PNG layout (depth {depth}, colour type {color})")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        prev = line
        if channels == 3:
            rows.append(bytes(line))
        else:
            rgb = bytearray()
            for x in range(width):
                px = line[x * channels:(x + 1) * channels]
                rgb += bytes(px[:3]) if channels >= 3 else bytes([px[0]] * 3)
            rows.append(bytes(rgb))
    return width, height, rows


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _Screen:
    """One connection to the X server per display, for reading the root window's pixels."""
    _xlib = None
    _open = {}

    @classmethod
    def grab(cls, name):
        if cls._xlib is None:
            xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
            xlib.XOpenDisplay.restype = ctypes.c_void_p
            xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
            xlib.XDefaultRootWindow.restype = ctypes.c_ulong
            xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                  ctypes.c_void_p]
            xlib.XGetImage.restype = ctypes.POINTER(_XImage)
            xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
            xlib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
            cls._xlib = xlib
        xlib = cls._xlib
        if name not in cls._open:
            dpy = xlib.XOpenDisplay(name.encode())
            if not dpy:
                raise Failure(f"cannot open display {name} for a screenshot")
            cls._open[name] = dpy
        dpy = cls._open[name]
        root = xlib.XDefaultRootWindow(dpy)
        attrs = (ctypes.c_int * 64)()  # XWindowAttributes starts with x, y, width, height
        xlib.XGetWindowAttributes(dpy, root, attrs)
        width, height = attrs[2], attrs[3]
        image = xlib.XGetImage(dpy, root, 0, 0, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            raise Failure("the X server gave no picture of the screen")
        try:
            img = image.contents
            if img.bits_per_pixel != 32 or img.byte_order != 0:
                raise Failure(f"unexpected screen format ({img.bits_per_pixel} bits per pixel)")
            stride = img.bytes_per_line
            raw = ctypes.string_at(img.data, stride * height)
        finally:
            xlib.XDestroyImage(image)
        if stride != width * 4:
            raw = b"".join(raw[y * stride:y * stride + width * 4] for y in range(height))
        # Blue, green, red, unused in memory: the RGB bytes by slices, at C speed.
        rgb = bytearray(width * height * 3)
        rgb[0::3] = raw[2::4]
        rgb[1::3] = raw[1::4]
        rgb[2::3] = raw[0::4]
        return width, height, bytes(rgb)


    @classmethod
    def forget(cls, name):
        """Closes the connection to the display name, before its server ends: a later server
        may get the same number, and the old connection would be a dead one."""
        dpy = cls._open.pop(name, None)
        if dpy:
            cls._xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
            cls._xlib.XCloseDisplay(dpy)


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _X:
    """Keys, the active window, titles and map states straight over Xlib and XTest, one
    connection per display: these steps come by the hundred in a check, and a process per step
    costs more than the step on a loaded machine. Anything else goes through xdotool."""
    _lib = None
    _tst = None
    _open = {}
    MODIFIERS = {"ctrl": "Control_L", "control": "Control_L", "alt": "Alt_L",
                 "shift": "Shift_L", "super": "Super_L"}

    @classmethod
    def _libs(cls):
        if cls._lib is None:
            lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
            tst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
            lib.XOpenDisplay.restype = ctypes.c_void_p
            lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
            lib.XDefaultRootWindow.restype = ctypes.c_ulong
            lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            lib.XStringToKeysym.restype = ctypes.c_ulong
            lib.XStringToKeysym.argtypes = [ctypes.c_char_p]
            lib.XKeysymToKeycode.restype = ctypes.c_ubyte
            lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
            lib.XKeycodeToKeysym.restype = ctypes.c_ulong
            lib.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
            lib.XInternAtom.restype = ctypes.c_ulong
            lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
            lib.XGetWindowProperty.argtypes = [
                ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
            lib.XFree.argtypes = [ctypes.c_void_p]
            lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
            lib.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
            lib.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
            lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                 ctypes.c_void_p]
            # A bad window id must not end the check: an error handler that only notes it.
            handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
            cls._handler = handler_type(lambda d, e: 0)
            lib.XSetErrorHandler.argtypes = [handler_type]
            lib.XSetErrorHandler(cls._handler)
            tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
            cls._lib, cls._tst = lib, tst
        return cls._lib, cls._tst

    @classmethod
    def display(cls, name):
        lib, _ = cls._libs()
        if name not in cls._open:
            dpy = lib.XOpenDisplay(name.encode())
            if not dpy:
                raise Failure(f"cannot open display {name}")
            cls._open[name] = dpy
        return lib, cls._open[name]

    @classmethod
    def forget(cls, name):
        """As _Screen.forget, for this class's connection."""
        dpy = cls._open.pop(name, None)
        if dpy:
            cls._lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
            cls._lib.XCloseDisplay(dpy)

    @classmethod
    def key(cls, name_of_display, combo):
        """Presses and releases a key combination as xdotool names it ("ctrl+shift+a");
        False when a key is not on the keyboard (xdotool then maps it)."""
        lib, dpy = cls.display(name_of_display)
        _, tst = cls._libs()
        parts = combo.split("+")
        codes = []
        for i, part in enumerate(parts):
            sym_name = cls.MODIFIERS.get(part.lower(), part) if i < len(parts) - 1 else part
            sym = lib.XStringToKeysym(sym_name.encode())
            code = lib.XKeysymToKeycode(dpy, sym) if sym else 0
            if not code:
                return False
            if i == len(parts) - 1 and lib.XKeycodeToKeysym(dpy, code, 0) != sym:
                if lib.XKeycodeToKeysym(dpy, code, 1) != sym:
                    return False
                codes.append(lib.XKeysymToKeycode(dpy, lib.XStringToKeysym(b"Shift_L")))
            codes.append(code)
        for code in codes:
            tst.XTestFakeKeyEvent(dpy, code, 1, 0)
        for code in reversed(codes):
            tst.XTestFakeKeyEvent(dpy, code, 0, 0)
        lib.XSync(dpy, 0)
        return True

    @classmethod
    def _spare_keycode(cls, lib, dpy):
        """The highest keycode without any keysym: the key the program gets letters on."""
        if getattr(cls, "_spare", None) is None:
            lo, hi = ctypes.c_int(), ctypes.c_int()
            lib.XDisplayKeycodes(dpy, ctypes.byref(lo), ctypes.byref(hi))
            free = [c for c in range(lo.value, hi.value + 1)
                    if all(lib.XKeycodeToKeysym(dpy, c, i) == 0 for i in range(4))]
            if not free:
                raise Failure("the keyboard has no spare key for letters off it")
            cls._spare = free[-1]
        return cls._spare

    @classmethod
    def map_spare_key(cls, name_of_display, codepoint):
        """Puts the character on the spare key (both levels), for every client of the display."""
        lib, dpy = cls.display(name_of_display)
        code = cls._spare_keycode(lib, dpy)
        sym = codepoint if 0xA0 <= codepoint <= 0xFF else 0x01000000 | codepoint
        syms = (ctypes.c_ulong * 2)(sym, sym)
        lib.XChangeKeyboardMapping(dpy, code, 2, syms, 1)
        lib.XSync(dpy, 0)

    @classmethod
    def press_spare_key(cls, name_of_display):
        lib, dpy = cls.display(name_of_display)
        _, tst = cls._libs()
        code = cls._spare_keycode(lib, dpy)
        tst.XTestFakeKeyEvent(dpy, code, 1, 0)
        tst.XTestFakeKeyEvent(dpy, code, 0, 0)
        lib.XSync(dpy, 0)

    @classmethod
    def _property(cls, name_of_display, window, prop, kind):
        lib, dpy = cls.display(name_of_display)
        atom = lib.XInternAtom(dpy, prop.encode(), 0)
        want = lib.XInternAtom(dpy, kind.encode(), 0)
        actual, fmt = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        ok = lib.XGetWindowProperty(dpy, window, atom, 0, 4096, 0, want, ctypes.byref(actual),
                                    ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                                    ctypes.byref(data))
        if ok != 0 or not data.value:
            return None
        try:
            if fmt.value == 32:
                return list((ctypes.c_ulong * count.value).from_address(data.value))
            return ctypes.string_at(data.value, count.value)
        finally:
            lib.XFree(data)

    @classmethod
    def active_window(cls, name_of_display):
        """The window manager's active window; "" when none is active, None when no window
        manager tells (no _NET_ACTIVE_WINDOW on the root)."""
        lib, dpy = cls.display(name_of_display)
        value = cls._property(name_of_display, lib.XDefaultRootWindow(dpy),
                              "_NET_ACTIVE_WINDOW", "WINDOW")
        if value is None:
            return None
        return str(value[0]) if value and value[0] else ""

    @classmethod
    def title(cls, name_of_display, window):
        text = cls._property(name_of_display, int(window), "_NET_WM_NAME", "UTF8_STRING")
        if text is None:
            text = cls._property(name_of_display, int(window), "WM_NAME", "STRING")
            return text.decode("latin-1") if text else ""
        return text.decode("utf-8", "replace")

    @classmethod
    def no_auto_repeat(cls, name_of_display):
        """Turns the server's key auto-repeat off: a key that xdotool presses and releases with
        a pause between (xdotool type) would repeat when a loaded machine stretches the pause
        past the repeat delay ("aabc")."""
        lib, dpy = cls.display(name_of_display)
        lib.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
        lib.XAutoRepeatOff(dpy)
        lib.XSync(dpy, 0)

    @classmethod
    def popups(cls, name_of_display):
        """How many override-redirect windows (menus, drop-down lists, tooltips) are shown."""
        lib, dpy = cls.display(name_of_display)
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_uint)]
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.c_void_p(), ctypes.c_uint()
        if not lib.XQueryTree(dpy, lib.XDefaultRootWindow(dpy), ctypes.byref(root),
                              ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return 0
        try:
            ids = list((ctypes.c_ulong * count.value).from_address(children.value)) \
                if children.value else []
        finally:
            if children.value:
                lib.XFree(children)
        shown = 0
        for wid in ids:
            attrs = _WindowAttributes()
            if lib.XGetWindowAttributes(dpy, wid, ctypes.byref(attrs)) and \
                    attrs.override_redirect and attrs.map_state == 2:
                shown += 1
        return shown

    @classmethod
    def viewable(cls, name_of_display, window):
        lib, dpy = cls.display(name_of_display)
        attrs = _WindowAttributes()
        if not lib.XGetWindowAttributes(dpy, int(window), ctypes.byref(attrs)):
            return False
        return attrs.map_state == 2  # IsViewable


def write_png(path, width, height, rgb):
    stride = width * 3
    lines = b"".join(b"\x00" + rgb[y * stride:(y + 1) * stride] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height,
                                                                         8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(lines, 1)) + chunk(b"IEND", b""))


class Shot:
    def __init__(self, path, grabbed=None):
        """The picture in the PNG file path, or the one grabbed (width, height, RGB bytes)."""
        self.path = path
        if grabbed is None:
            self.width, self.height, self.rows = read_png(path)
        else:
            self.width, self.height, rgb = grabbed
            stride = self.width * 3
            self.rows = [rgb[y * stride:(y + 1) * stride] for y in range(self.height)]

    def colours(self, x0, y0, x1, y1, step=1):
        """Counts of the colours in the rectangle [x0, x1) x [y0, y1)."""
        counts = {}
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(self.width, x1), min(self.height, y1)
        for y in range(y0, y1, step):
            row = self.rows[y]
            for x in range(x0, x1, step):
                px = row[x * 3:x * 3 + 3]
                counts[px] = counts.get(px, 0) + 1
        return counts

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[x * 3:x * 3 + 3])


def share(counts, colour):
    total = sum(counts.values())
    return counts.get(colour, 0) / total if total else 0.0


WHITE = b"\xff\xff\xff"
BLACK = b"\x00\x00\x00"
