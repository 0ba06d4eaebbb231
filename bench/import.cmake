veltrano_bench(import DEPS veltrano_import veltrano_edit platform_testing)
# The drawing it reads, made by the build with bench/make_import_dxf.py.
set(import_bench_dxf ${CMAKE_BINARY_DIR}/bench/import-110k.dxf)
add_custom_command(OUTPUT ${import_bench_dxf}
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/make_import_dxf.py ${import_bench_dxf}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/make_import_dxf.py
  COMMENT "Writing the 110,000-entity DXF drawing of the import benchmark")
add_custom_target(import_bench_dxf DEPENDS ${import_bench_dxf})
add_dependencies(import_bench import_bench_dxf)
target_compile_definitions(import_bench PRIVATE IMPORT_BENCH_DXF="${import_bench_dxf}")
