# make run: install what is missing, build (Release) and start Trevalle.
# make test: install, build the test configuration (sanitizers; the benchmarks are built, so
# that they keep compiling, but not run) and run every test, then build the fuzz programs
# (clang) and run each for a few seconds.
# make bench: build and run the benchmarks (Release).
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: deps run build test bench clean

deps:
	tools/install-deps

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target trevalle

run: build
	$(RELEASE_DIR)/bin/trevalle $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTREVALLE_SANITIZE=ON -DTREVALLE_TESTS=ON -DTREVALLE_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	tools/run-ctest $(TEST_DIR) $(JOBS)
	JOBS=$(JOBS) tools/run-fuzzers

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DTREVALLE_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	cd $(BENCH_DIR) && xvfb-run -a -s "-screen 0 1920x1080x24 -maxclients 512 -noreset" ctest -V -L bench

clean:
	rm -rf build
