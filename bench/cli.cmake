# veltrano-cli started as a caller starts it, against the same drawings in this process.
veltrano_bench(cli DEPS veltrano_app platform_testing)
add_dependencies(cli_bench veltrano-cli veltrano_dieboard_sets veltrano_default_symbol_files)
target_compile_definitions(cli_bench PRIVATE VELTRANO_CLI_PROGRAM="$<TARGET_FILE:veltrano-cli>"
                                             VELTRANO_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
