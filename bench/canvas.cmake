veltrano_bench(canvas DEPS platform_gfx)
