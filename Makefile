# The two everyday commands: `make run` (the tour of the package in kivo-ide) and `make test`.
.PHONY: all deps configure build run test clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

run: build
	@build/bin/kivo-ide

test: build
	@ctest --preset default -j$$(nproc)

clean:
	rm -rf build build-*
