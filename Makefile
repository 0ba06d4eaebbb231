# Two entry points for a fresh Debian machine:
#   make run    installs what is missing, builds and starts Veltrano
#   make test   installs what is missing, builds and runs the whole test suite
# SANITIZE=1 builds with clang 16, AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/),
# the fuzz targets of the file readers in the same build (build-asan/fuzz/, devtools/fuzz.sh);
# WERROR=1 turns warnings into errors.

SANITIZE ?= 0
WERROR ?= 0
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
BUILD_TYPE ?= Debug
SAN_FLAG = ON
COMPILERS = CC=clang-16 CXX=clang++-16
else
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
SAN_FLAG = OFF
COMPILERS =
endif
ifeq ($(WERROR),1)
WERROR_FLAG = ON
else
WERROR_FLAG = OFF
endif

.PHONY: deps configure build run corvesta test bench format clean

deps:
	bash scripts/install-deps.sh

configure: deps
	$(COMPILERS) cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DVELTRANO_SANITIZE=$(SAN_FLAG) -DVELTRANO_FUZZ=$(SAN_FLAG) -DVELTRANO_WERROR=$(WERROR_FLAG)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/veltrano

corvesta: build
	$(BUILD_DIR)/bin/corvesta

test: build
	bash scripts/run-tests.sh $(BUILD_DIR)

bench: build
	for b in $(BUILD_DIR)/bench/*_bench; do $$b; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan
