veltrano_bench(costing DEPS veltrano_costing)
