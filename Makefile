# Thin wrapper over CMake.
BUILD_DIR   ?= build
RUN_DIR     ?= build-run
RELEASE_DIR ?= build-release
JOBS        ?= $(shell nproc)
TEST_JOBS   ?= $(JOBS)
GENERATOR   := -G Ninja
# The tracking service each tree logs in to by default (QANDU_SERVIDOR_PADRAO and
# QANDU_PORTA_PADRAO; a deployment keeps the shipped ones): make run's test service listens
# on RUN_PORT; the test tree points at a loopback port nothing listens on. Both lie below
# the ports the system hands out on its own.
RUN_PORT    ?= 18515
TEST_PORT   ?= 18516

.PHONY: all deps configure build test run bench clean

all: build

deps:
	./scripts/install-deps

# The test build compiles with clang: about a third less processor time than g++ for the
# same sanitized code, which keeps a clean `make test` short on a small machine.
configure: deps
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DQANDU_SANITIZE=ON -DQANDU_TESTS=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DQANDU_SERVIDOR_PADRAO=127.0.0.1 -DQANDU_PORTA_PADRAO=$(TEST_PORT)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(TEST_JOBS)

# An optimised tree of its own (debug symbols, no sanitizers, no tests).
run: deps
	cmake -S . -B $(RUN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQANDU_SANITIZE=OFF -DQANDU_TESTS=OFF \
		-DQANDU_SERVIDOR_PADRAO=127.0.0.1 -DQANDU_PORTA_PADRAO=$(RUN_PORT)
	cmake --build $(RUN_DIR) -j $(JOBS)
	./scripts/run-qandu $(RUN_DIR)

bench: deps
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DQANDU_SANITIZE=OFF -DQANDU_TESTS=OFF -DQANDU_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	./scripts/run-bench $(RELEASE_DIR)

clean:
	rm -rf $(BUILD_DIR) $(RUN_DIR) $(RELEASE_DIR)
