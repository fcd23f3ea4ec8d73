SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)
ARM_EMULATOR = qemu-aarch64 -L build/arm-sysroot

.PHONY: configure build play bench test test-asan test-tsan test-arm soak format check-format check-tidy

configure:
	scripts/install-packages
	cmake --preset release

build: configure
	cmake --build --preset release -j $(JOBS)

play: configure
	cmake --build --preset release -j $(JOBS) --target wardsim
	build/release/wardsim

# The autoplayer goes on from whatever it left there, so it stops at once if the hospital is finished.
BENCH_DIR ?= build/bench-hospital
bench: build
	build/release/wardsim-autoplay --data-dir $(BENCH_DIR) --until complete > /dev/null
	build/release/wardsim-bench --data-dir $(BENCH_DIR)

test: build
	ctest --preset release -j $(JOBS)

# The tsan preset turns off the software GL driver's threads, which the sanitizer cannot follow.
test-asan test-tsan: test-%:
	scripts/install-packages libclang-rt-19-dev llvm-19
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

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
