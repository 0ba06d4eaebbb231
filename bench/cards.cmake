veltrano_bench(cards DEPS veltrano_cards)
