# The two ways in: `make run` plays, `make test` checks everything.
BUILD ?= build
# The same program and tests with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: deps configure build sanitize-build run test clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Release -DOVILANE_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/app/ovilane

# The fuzzing run (label fuzz) builds its own sanitized decoder, so it runs
# in the first pass only.
test: build sanitize-build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) --label-exclude fuzz

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
