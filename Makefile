# The two commands of a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test deps release sanitize bench clean

play: deps release
	./build/release/murkfield $(ARGS)

# Unit tests run under a virtual display too, so the renderer's GL tests run rather than skip.
test: deps sanitize release
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset sanitize -j $(JOBS)
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset release -j $(JOBS)
	./tests/e2e/run-all build/release/murkfield

deps:
	./scripts/install-deps

release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

bench: deps release
	./build/release/murkfield-bench

clean:
	rm -rf build
