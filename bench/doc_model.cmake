veltrano_bench(doc_model DEPS veltrano_doc)
