// A symmetric positive definite band matrix, factorised in place as L L^T and solved.
#pragma once

#include <Eigen/Core>

namespace tavro::frame {

class BandedCholesky {
public:
    // An n x n zero matrix with `band` entries below the diagonal in each row at most.
    BandedCholesky(int n, int band);

    int Size() const { return n_; }
    // Adds v to entry (row, column), column <= row and row - column <= band.
    void Add(int row, int column, double v) { rows_(row, column - row + band_) += v; }

    // False when a pivot is not above `tolerance` times the largest diagonal entry: the
    // matrix is singular or not positive definite (for a frame, a mechanism).
    bool Factorise(double tolerance);
    // Solves in place with the factor, one right-hand side per column.
    void Solve(Eigen::MatrixXd& b) const;

private:
    // Row i holds columns i - band .. i (columns before 0 stay zero).
    double& At(int row, int column) { return rows_(row, column - row + band_); }
    double At(int row, int column) const { return rows_(row, column - row + band_); }

    int n_;
    int band_;
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> rows_;
};

}  // namespace tavro::frame
