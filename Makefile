SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)
ARM_EMULATOR = qemu-aarch64 -L build/arm-sysroot

.PHONY: configure build play package check-package bench test test-asan test-tsan test-threads test-arm fuzz soak \
	format check-format check-tidy

configure:
	scripts/install-packages
	cmake --preset release

build: configure
	cmake --build --preset release -j $(JOBS)

play: configure
	cmake --build --preset release -j $(JOBS) --target wardsim
	build/release/wardsim

# A Debian package of the installed game, in build/release.
package: build
	scripts/install-packages dpkg-dev file
	cd build/release && cpack -G DEB

# Installs the package in a bare Debian 12 under build/, and starts the game there. Needs root.
check-package: package
	scripts/check-package build/debian-12

# The autoplayer goes on from whatever it left there, so it stops at once if the hospital is finished. Where there is
# no display, the benchmark opens its windows on a virtual X screen. REFERENCE names a command that measures a scene
# to hold the frame's cost to: see docs/performance.md.
BENCH_DIR ?= build/bench-hospital
REFERENCE ?=
bench: build
	scripts/install-packages xvfb
	build/release/wardsim-autoplay --data-dir $(BENCH_DIR) --until complete > /dev/null
	build/release/wardsim-bench --data-dir $(BENCH_DIR) $(if $(REFERENCE),--reference $(REFERENCE))

test: build
	ctest --preset release -j $(JOBS)

# The tsan preset turns off the software GL driver's threads, which the sanitizer cannot follow.
test-asan test-tsan: test-%:
	scripts/install-packages libclang-rt-19-dev llvm-19
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

# Only the tests that start threads of their own, which are quicker to build than all of them: for CI.
THREAD_TESTS = wardsim-core-tests wardsim-platform-tests wardsim-services-tests
test-threads:
	scripts/install-packages libclang-rt-19-dev llvm-19
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS) --target $(THREAD_TESTS)
	ctest --preset tsan -j $(JOBS) -L '^(core|platform|services)$$'

# Feeds the save reader for a fixed time, starting from the sample saves.
FUZZ_SECONDS ?= 30
fuzz: configure
	scripts/install-packages libclang-rt-19-dev
	cmake --build --preset release --target wardsim-fuzz-save
	corpus=$$(mktemp -d) && trap 'rm -rf "$$corpus"' EXIT && if build/release/wardsim-fuzz-save \
		-max_total_time=$(FUZZ_SECONDS) -malloc_limit_mb=32 -timeout=2 -print_final_stats=1 -artifact_prefix=build/release/ \
		"$$corpus" tests/core/saves >build/release/fuzz.log 2>&1; then tail -n 5 build/release/fuzz.log; \
		else tail -n 60 build/release/fuzz.log; exit 1; fi

test-arm: configure
	scripts/install-packages qemu-user
	scripts/make-arm-sysroot build/arm-sysroot
	cmake --build --preset release -j $(JOBS) --target wardsim-autoplay
	cmake --preset arm
	cmake --build --preset arm -j $(JOBS)
	tests/check-save-exchange build/release/wardsim-autoplay "$(ARM_EMULATOR) build/arm/wardsim-autoplay"
	ctest --preset arm -j $(JOBS)

soak: build
	scripts/soak

format:
	scripts/install-packages clang-format-19
	@clang-format-19 -i $(SOURCES)

check-format:
	scripts/install-packages clang-format-19
	@clang-format-19 --dry-run -Werror $(SOURCES)

# ONLY="src/world Door" checks just the files whose paths hold one of those words.
check-tidy: configure
	scripts/install-packages clang-tidy-19 python3
	scripts/check-tidy -j $(JOBS) build/release $(ONLY)
