// Band Cholesky factorisation: each entry of L from the dot product of two rows' overlap.
#include "frame/banded_cholesky.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavro::frame {
namespace {

// Four running sums side by side: the additions need not wait on one another.
double Dot(const double* a, const double* b, int length)
{
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int k = 0;
    for (; k + 4 <= length; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < length; ++k) s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

}  // namespace

BandedCholesky::BandedCholesky(int n, int band) : n_(n), band_(band), rows_(n, band + 1)
{
    rows_.setZero();
}

// Column by column: the pivot, the column of L under it, then the rank-one update of the
// rows below, each row's stretch contiguous so that the updates run side by side.
bool BandedCholesky::Factorise(double tolerance)
{
    double largest = 0;
    for (int i = 0; i < n_; ++i) largest = std::max(largest, std::abs(At(i, i)));
    const int width = band_ + 1;
    double* data = rows_.data();
    std::vector<double> column(static_cast<std::size_t>(band_) + 1);
    for (int j = 0; j < n_; ++j) {
        double& pivot = data[static_cast<std::ptrdiff_t>(j) * width + band_];
        if (!(pivot > tolerance * largest)) return false;
        pivot = std::sqrt(pivot);
        const int last = std::min(n_ - 1, j + band_);
        for (int i = j + 1; i <= last; ++i) {
            double& entry = data[static_cast<std::ptrdiff_t>(i) * width + (j - i + band_)];
            entry /= pivot;
            column[i - j] = entry;
        }
        for (int i = j + 1; i <= last; ++i) {
            const double li = column[i - j];
            double* row = data + static_cast<std::ptrdiff_t>(i) * width + (j + 1 - i + band_);  // entries (i, j+1..i)
            const double* l = column.data() + 1;
            for (int k = 0; k <= i - j - 1; ++k) row[k] -= li * l[k];
        }
    }
    return true;
}

void BandedCholesky::Solve(Eigen::MatrixXd& b) const
{
    for (int c = 0; c < b.cols(); ++c) {
        double* x = b.col(c).data();
        for (int i = 0; i < n_; ++i) {  // L y = b
            const int from = std::max(0, i - band_);
            x[i] = (x[i] - Dot(&rows_(i, from - i + band_), x + from, i - from)) / At(i, i);
        }
        for (int i = n_ - 1; i >= 0; --i) {  // L^T x = y
            const double s = x[i] / At(i, i);
            x[i] = s;
            for (int k = std::max(0, i - band_); k < i; ++k) x[k] -= At(i, k) * s;
        }
    }
}

}  // namespace tavro::frame
