#ifndef ORBEL_BASE_STREAMPROVIDERFACTORY_HXX
#define ORBEL_BASE_STREAMPROVIDERFACTORY_HXX

namespace orbel {

// Source of named streams for the stream-provider form of ReadFile; no reader
// here uses it.
class Base_StreamProviderFactory
{ };

}

#endif
