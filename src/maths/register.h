/*
 * Declares the call that enters the maths components into a registry.
 */
#pragma once
namespace wg {
class Registry;
}
namespace wg::maths {
void RegisterMathsComponents(Registry& registry);
}
