# Everyday commands; CMake does the real work in build/.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build sanitize fuzz soak clean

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

# Every fuzz target (clang's libFuzzer) for FUZZ_SECONDS each, side by side.
FUZZ_SECONDS ?= 60
fuzz:
	@test -f $(BUILD)-fuzz/CMakeCache.txt || CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DVELDRAK_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_targets
	fuzz/run $(BUILD)-fuzz $(FUZZ_SECONDS)

# Random keys and resizes into the sanitizer build in a pseudo-terminal.
SOAK_KEYS ?= 20000
soak:
	@test -f $(BUILD)-sanitize/CMakeCache.txt || cmake -S . -B $(BUILD)-sanitize -DVELDRAK_SANITIZE=ON
	cmake --build $(BUILD)-sanitize -j $(JOBS) --target veldrak
	python3 e2e/soak.py $(BUILD)-sanitize/veldrak $(SOAK_KEYS) $(SOAK_SEED)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz

# Installs bin/veldrak and its manual page under PREFIX (DESTDIR for staging).
PREFIX ?= /usr/local
.PHONY: install package
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, $(BUILD)/veldrak_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack
