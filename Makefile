SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: build play bench test test-asan format check-format

build:
	scripts/install-packages
	cmake --preset release
	cmake --build --preset release

play: build
	build/release/wardsim

# The autoplayer goes on from whatever it left there, so it stops at once if the hospital is finished.
BENCH_DIR ?= build/bench-hospital
bench: build
	build/release/wardsim-autoplay --data-dir $(BENCH_DIR) --until complete > /dev/null
	build/release/wardsim-bench --data-dir $(BENCH_DIR)

test: build
	ctest --preset release -j $$(nproc)

test-asan:
	scripts/install-packages libclang-rt-19-dev
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan -j $$(nproc)

format:
	@clang-format-19 -i $(SOURCES)

check-format:
	scripts/install-packages clang-format-19
	@clang-format-19 --dry-run -Werror $(SOURCES)
