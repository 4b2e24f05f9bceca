# Everyday commands; CMake does the real work in build/. tools/install-deps
# first installs whatever Debian packages are missing.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: run test build sanitize clean

# Builds only the program and starts it. A fault report (1) or *Break*
# (130) is a way the program ends, not a failure of make.
run:
	@sh tools/install-deps run
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)
	@cmake --build $(BUILD) --target veldrak -j $(JOBS)
	@status=0; $(BUILD)/veldrak || status=$$?; \
	case $$status in 1|130) ;; *) exit $$status ;; esac

build:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# Configures again, so that packages installed since are found.
test:
	@sh tools/install-deps test
	@cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@sh tools/install-deps test
	@cmake -S . -B $(BUILD)-sanitize -DVELDRAK_SANITIZE=ON >/dev/null
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure --no-tests=error -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize

# Installs bin/veldrak and its manual page under PREFIX (DESTDIR for staging).
PREFIX ?= /usr/local
.PHONY: install package
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, $(BUILD)/veldrak_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack
