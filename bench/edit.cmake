veltrano_bench(edit DEPS veltrano_edit platform_testing)
