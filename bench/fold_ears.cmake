veltrano_bench(fold_ears DEPS veltrano_fold)
