# Everyday commands; CMake does the real work in build/.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build sanitize clean bench

build:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/veldrak

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@test -f $(BUILD)-sanitize/CMakeCache.txt || cmake -S . -B $(BUILD)-sanitize -DVELDRAK_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize

# The micro-benchmarks (where Google Benchmark is installed), then the real
# binary in a pseudo-terminal beside dialog; VELDRAK_BENCH_IDLE=2 (seconds)
# and VELDRAK_BENCH_RUNS=1 make a quick run.
bench: build
	@if [ -x $(BUILD)/veldrak_bench ]; then $(BUILD)/veldrak_bench; \
	else echo "no micro-benchmarks: install libbenchmark-dev and rebuild"; fi
	python3 bench/terminal/run.py $(BUILD)/veldrak
