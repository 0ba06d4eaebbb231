veltrano_bench(archive DEPS platform_io)
