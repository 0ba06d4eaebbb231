veltrano_bench(view_paint DEPS veltrano_view)
