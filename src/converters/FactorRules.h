#pragma once
// A box's two rules built from its factors, so that a table row names each factor once
// for both directions. Each helper keeps the grouping its name and comment give, one
// operation at a time in double precision: a rule built here yields the same bits as the
// expression written out by hand.
//
// A factor is a named double constant, or a function returning one where the factor holds
// a power of ten, which std::pow computes each time the rule runs. Factors and steps are
// template arguments taken by reference, so they must be named: clang 14 takes no double
// as a template argument, and GCC 12 no HubRules value that points at an instance of a
// function template.

#include <cmath>
#include <type_traits>

#include "converters/ConverterPanel.h"

namespace converters {

// 10^N by the power operation, computed when the rule runs.
template <int N>
double PowerOfTen() {
  return std::pow(10.0, N);
}

namespace factor_rules {

template <const auto& F>
double Value() {
  if constexpr (std::is_invocable_r_v<double, decltype(F)>) {
    return F();
  } else {
    static_assert(std::is_same_v<decltype(F), const double&>, "a double or a function");
    return F;
  }
}

template <const auto& F>
double Multiply(double x) {
  return x * Value<F>();
}

template <const auto& F>
double Divide(double x) {
  return x / Value<F>();
}

template <const auto& A, const auto& B>
double MultiplyInTurn(double x) {
  return (x * Value<A>()) * Value<B>();
}

template <const auto& A, const auto& B>
double DivideByProduct(double x) {
  return x / (Value<A>() * Value<B>());
}

template <const HubRules&... Steps>
double StepsToHub(double v) {
  ((v = Steps.toHub(v)), ...);
  return v;
}

template <const HubRules&... Steps>
double StepsBackInOrder(double h) {
  ((h = Steps.fromHub(h)), ...);
  return h;
}

template <const HubRules& First, const HubRules&... Rest>
double StepsBackLastFirst(double h) {
  if constexpr (sizeof...(Rest) > 0) h = StepsBackLastFirst<Rest...>(h);
  return First.fromHub(h);
}

}  // namespace factor_rules

// A unit of F hub units: v × F, and back h ÷ F.
template <const auto& F>
inline constexpr HubRules Times{factor_rules::Multiply<F>, factor_rules::Divide<F>};

// F of the unit to one hub unit: v ÷ F, and back h × F.
template <const auto& F>
inline constexpr HubRules Over{factor_rules::Divide<F>, factor_rules::Multiply<F>};

// A ratio given as a factor for each way: v × In, and back h × Out. The two need not be
// exact reciprocals (10^-7 one way, 10^7 the other).
template <const auto& In, const auto& Out>
inline constexpr HubRules TimesBothWays{factor_rules::Multiply<In>, factor_rules::Multiply<Out>};

// Two factors taken in turn: (v × A) × B, and back h ÷ (A × B), one division by their
// product.
template <const auto& A, const auto& B>
inline constexpr HubRules TimesProduct{factor_rules::MultiplyInTurn<A, B>,
                                       factor_rules::DivideByProduct<A, B>};

// Steps one after another, the way back undoing the last one first, as a path through
// the units between: Chain<Times<a>, Over<b>> is (v × a) ÷ b, and back (h × b) ÷ a.
template <const HubRules&... Steps>
inline constexpr HubRules Chain{factor_rules::StepsToHub<Steps...>,
                                factor_rules::StepsBackLastFirst<Steps...>};

// Steps one after another, the way back undoing them in the order written:
// ChainUndoneInOrder<Times<a>, Times<b>> is (v × a) × b, and back (h ÷ a) ÷ b.
template <const HubRules&... Steps>
inline constexpr HubRules ChainUndoneInOrder{factor_rules::StepsToHub<Steps...>,
                                             factor_rules::StepsBackInOrder<Steps...>};

}  // namespace converters
