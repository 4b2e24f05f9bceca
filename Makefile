# Everyday commands; CMake does the real work in build/.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build sanitize clean

build:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/veldrak

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@test -f $(BUILD)-sanitize/CMakeCache.txt || cmake -S . -B $(BUILD)-sanitize -DVELDRAK_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS) --target veldrak_tests
	$(BUILD)-sanitize/veldrak_tests

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize
