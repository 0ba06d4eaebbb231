veltrano_bench(pallet DEPS corvesta_pallet)
