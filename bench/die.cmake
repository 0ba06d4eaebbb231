veltrano_bench(die DEPS veltrano_die veltrano_doc)
