veltrano_bench(doc_file DEPS veltrano_doc)
