/*
 * Defines the shared builder pointer, null before any dynamic initialisation runs.
 */
#include "RouteBuilder.h"

IRouteBuilder* theRouteBuilder = nullptr;
