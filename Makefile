# Thin front door: the real work is in CMake and scripts/.
.PHONY: setup build test run clean

setup:
	@scripts/setup.sh

build: setup
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows
	@cmake --preset native >/dev/null
	@cmake --build --preset native

test: build
	@ctest --preset native

run: build
	@scripts/run.sh

clean:
	rm -rf build
