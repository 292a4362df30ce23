#pragma once
// Heap allocations made by this test program so far (operator new is
// replaced in render_alloc_counter.cpp), so a test can show that a steady
// frame allocates nothing.
namespace rift::testing {
long AllocationCount();
}
