/*
 * Keeps a bounded, process-wide log of analytics records. The public Add methods turn a parameter
 * or a whole parameter object into text and pass one record to the file-local Add, which stores it
 * under the lock. The records live in a function-local store and not in the collector, so Records
 * and Clear act on the same data whichever instance they are called on.
 */
#include "Base_AnalyticsCollector.hxx"

#include "Base_ReaderParameters.hxx"
#include "Base_ReaderParametersImpl.hxx"
#include "Base_WriterParameters.hxx"
#include "Base_WriterParametersImpl.hxx"

#include <boost/core/demangle.hpp>

#include <deque>
#include <mutex>
#include <sstream>
#include <typeinfo>
#include <utility>

namespace orbel {

namespace {

using Record = Base_AnalyticsCollector::Record;

// The most recent records of the process, behind one lock.
struct RecordStore
{
    std::mutex lock;
    std::deque<Record> records;
};

RecordStore& TheStore()
{
    // Built on first use, which C++ makes thread-safe, so it also works when called during static
    // initialisation elsewhere.
    static RecordStore theStore;
    return theStore;
}

// The caller has built the record, summary text included, before the lock is taken, so the lock
// covers only the queue change.
void Add(Record record)
{
    RecordStore& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    // Each call adds one record under the lock, so testing for equality is enough to catch the
    // limit; the oldest record makes room.
    if (store.records.size() == Base_AnalyticsCollector::MaxRecords) {
        store.records.pop_front();
    }
    store.records.push_back(std::move(record));
}

const char* const NoImplementation = "no implementation";

std::string ReaderSummary(const Base_ReaderParameters& parameters)
{
    const auto& impl = parameters.Impl();
    if (!impl) {
        return NoImplementation;
    }
    // typeid needs the object and not the pointer to name the dynamic type, and a plain reference
    // keeps its operand free of calls.
    const auto& object = *impl;
    std::ostringstream text;
    text << boost::core::demangle(typeid(object).name()) << " LengthUnit=" << impl->LengthUnit
         << " ReadPMI=" << impl->ReadPMI;
    return text.str();
}

std::string WriterSummary(const Base_WriterParameters& parameters)
{
    const auto& impl = parameters.Impl();
    if (!impl) {
        return NoImplementation;
    }
    const auto& object = *impl;
    std::ostringstream text;
    // The selector itself has no text form here, so only its presence is logged.
    text << boost::core::demangle(typeid(object).name()) << " WritePMI=" << impl->WritePMI
         << " WriteTextures=" << impl->WriteTextures << " UseOYAsUpAxis=" << impl->UseOYAsUpAxis
         << " RepresentationSelector=" << (impl->RepresentationSelector ? "set" : "none")
         << " RepresentationApplierFlag=" << impl->RepresentationApplierFlag;
    return text.str();
}

}

Base_AnalyticsCollector& Base_AnalyticsCollector::GlobalInstance()
{
    static Base_AnalyticsCollector theInstance;
    return theInstance;
}

void Base_AnalyticsCollector::AddParam(const Base_AnalyticsEventToken& token, const Base_CoreString& key,
                                       const char* value)
{
    // The key is copied by its length, not up to a terminator, and a null value is stored as empty
    // text.
    Add({token, Kind::Param, std::string(key.data(), key.size()), value ? value : ""});
}

void Base_AnalyticsCollector::AddReaderParameters(const Base_AnalyticsEventToken& token,
                                                  const Base_ReaderParameters& parameters)
{
    Add({token, Kind::ReaderParameters, std::string(), ReaderSummary(parameters)});
}

void Base_AnalyticsCollector::AddWriterParameters(const Base_AnalyticsEventToken& token,
                                                  const Base_WriterParameters& parameters)
{
    Add({token, Kind::WriterParameters, std::string(), WriterSummary(parameters)});
}

std::vector<Base_AnalyticsCollector::Record> Base_AnalyticsCollector::Records() const
{
    RecordStore& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    // Returns a copy, oldest record first, that the caller can read without the lock while others
    // keep adding.
    return std::vector<Record>(store.records.begin(), store.records.end());
}

void Base_AnalyticsCollector::Clear()
{
    RecordStore& store = TheStore();
    std::lock_guard<std::mutex> guard(store.lock);
    store.records.clear();
}

}
