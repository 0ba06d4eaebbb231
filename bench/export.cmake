veltrano_bench(export DEPS veltrano_export)
