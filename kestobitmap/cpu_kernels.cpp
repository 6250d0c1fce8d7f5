/*
 * Fills two tables of function pointers, a baseline one and an AVX2 one, and settles once per
 * process which of them the library calls through. The processor check and the AVX2 table depend
 * on the same macro, so on other architectures the check answers false and both tables hold the
 * same pointers. Callers take the table by reference and call through it without testing processor
 * features themselves.
 */
#include "kestobitmap/cpu_kernels_p.h"

namespace kesto {

// The builds of each kernel, defined next to the code they build.
void BlendSpanBaselineKernel(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity);
void BlendMaskSpanBaselineKernel(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel color);
void ResampleRowBaseline(const TKestoVec4f* in, const TResampleRowTaps& taps, int dstW, TKestoVec4f* out);
void ResampleColumnsBaseline(const TKestoVec4f* const* rows, const float* w, int n, int count, TKestoVec4f* out);
void BoxRowsBaseline(const TKestoPixel* src, int w, int h, const TBoxCascade& c, TKestoVec4u* line, TKestoVec4u* hist,
                     uint16_t* plane);
void BoxColumnsBaseline(const uint16_t* plane, int w, int h, const TBoxCascade& c, uint32_t* a, uint32_t* b,
                        TKestoPixel* dst);

#if defined(__x86_64__) || defined(__i386__)
// Gates the AVX2 table and the processor check below as well as these declarations, so no AVX2
// symbol is referenced on other architectures.
#define KESTO_AVX2_BUILD 1
void BlendSpanAvx2(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity);
void BlendMaskSpanAvx2(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel color);
void ResampleRowAvx2(const TKestoVec4f* in, const TResampleRowTaps& taps, int dstW, TKestoVec4f* out);
void ResampleColumnsAvx2(const TKestoVec4f* const* rows, const float* w, int n, int count, TKestoVec4f* out);
void BoxRowsAvx2(const TKestoPixel* src, int w, int h, const TBoxCascade& c, TKestoVec4u* line, TKestoVec4u* hist,
                 uint16_t* plane);
void BoxColumnsAvx2(const uint16_t* plane, int w, int h, const TBoxCascade& c, uint32_t* a, uint32_t* b,
                    TKestoPixel* dst);
#endif

TKestoKernels KestoKernelsBaseline() {
  // Initialised by position: a new kernel goes in at the same place in TKestoKernels and in both
  // tables. An entry left off the end would become a null pointer.
  return {BlendSpanBaselineKernel, BlendMaskSpanBaselineKernel, blurfast::KernelsSse2(),
          ResampleRowBaseline,     ResampleColumnsBaseline,     BoxRowsBaseline,
          BoxColumnsBaseline};
}

// Does not ask the processor. Check KestoKernelsHaveAvx2 before calling through this table, or the
// first AVX2 instruction may fault.
TKestoKernels KestoKernelsAvx2() {
#ifdef KESTO_AVX2_BUILD
  return {BlendSpanAvx2,       BlendMaskSpanAvx2, blurfast::KernelsAvx2(), ResampleRowAvx2,
          ResampleColumnsAvx2, BoxRowsAvx2,       BoxColumnsAvx2};
#else
  return KestoKernelsBaseline();
#endif
}

bool KestoKernelsHaveAvx2() {
#ifdef KESTO_AVX2_BUILD
  // The fast blur's AVX2 build also uses FMA, which every AVX2 processor but a rare few has.
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

const TKestoKernels& KestoKernels() {
  // The static is initialised once even when threads race here, and the reference stays valid from
  // then on.
  static const TKestoKernels kernels = KestoKernelsHaveAvx2() ? KestoKernelsAvx2() : KestoKernelsBaseline();
  return kernels;
}

} // namespace kesto
