# The project's commands. Each one installs what is missing, configures, builds and runs.
JOBS    ?= $(shell nproc)
RELEASE := build/release
ASAN    := build/asan
CMAKE   := cmake -G Ninja -Wno-dev

.PHONY: play test bench soak bootstrap release asan format clean

bootstrap:
	@scripts/bootstrap

$(RELEASE)/build.ninja: | bootstrap
	$(CMAKE) -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The sanitizer build is a clang build, so it also carries the libFuzzer targets (label "fuzz").
$(ASAN)/build.ninja: | bootstrap
	CC=clang CXX=clang++ $(CMAKE) -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug \
	  -DHR_SANITIZE=ON -DHR_FUZZ=ON -DHR_BENCH=OFF

release: bootstrap $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: bootstrap $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

play: release
	@scripts/play $(RELEASE)

# Builds and runs both trees, then prints how long each build and each tree's tests took.
test: bootstrap
	@JOBS=$(JOBS) scripts/test

soak: release
	ctest --test-dir $(RELEASE) --output-on-failure -L soak

bench: bootstrap
	$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build/bench -j $(JOBS)
	@scripts/bench build/bench

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
