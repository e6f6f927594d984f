# make run   - installs what is missing, builds, installs the program folder, starts formulant
# make test  - installs what is missing, builds everything and runs the whole test suite
PREFIX ?= $(HOME)/Formulant
JOBS ?= $(shell nproc)
# Seconds each fuzz target runs in the test command (longer runs: scripts/fuzz.sh 600).
FUZZ_SECONDS ?= 15

.PHONY: run test setup build install

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFORMULANT_TESTS=OFF
	cmake --build build -j$(JOBS)

install: build
	cmake --install build --prefix "$(PREFIX)"

run: install
	cd "$(PREFIX)" && ./formulant

# The benchmarks are built with the tests, so that they keep compiling; they
# run only through scripts/benchmarks.sh.
test: setup
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DFORMULANT_WERROR=ON -DFORMULANT_BENCHMARKS=ON
	cmake --build build-test -j$(JOBS)
	bash scripts/cups_pdf.sh
	# The tests of the server database run against a throw-away PostgreSQL server.
	bash scripts/pg_cluster.sh bash -c 'cd build-test && ctest --output-on-failure -j$(JOBS) --timeout 600'
	bash scripts/fuzz.sh $(FUZZ_SECONDS)
