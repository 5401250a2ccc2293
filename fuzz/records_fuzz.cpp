// Every record reader over any JSON the service could send. The first byte picks the reader. A reader may
// refuse its input with an exception, never crash; a record it accepts and can write back must read
// again from what it wrote, to the same text.
#include "data/asign.h"
#include "data/condition.h"
#include "data/di.h"
#include "data/help_cat.h"
#include "data/help_element.h"
#include "data/help_qustion.h"
#include "data/hook.h"
#include "data/invoice.h"
#include "data/json.h"
#include "data/m_dialog.h"
#include "data/m_field.h"
#include "data/m_widget.h"
#include "data/menu_chat.h"
#include "data/message.h"
#include "data/op_analytics_model.h"
#include "data/operator.h"
#include "data/operator_settings.h"
#include "data/quick_reply.h"
#include "data/team.h"
#include "data/visit.h"
#include "data/visitor.h"
#include "data/wi_config.h"
#include "data/widget_analytics_model.h"
#include "data/working_h_range.h"
#include "fuzz_input.h"

#include <array>
#include <functional>

using namespace nuvaro;

namespace {

// Reads, writes back, reads the written form and writes it again: both writings must agree.
template <class Record>
void roundTrip(const Json &value) {
    // The first reading may drop or default parts of the raw input, so the comparison starts from
    // the first written form and not from the value itself.
    const Json written = Record::fromJson(value).toJson();
    const Json again = Record::fromJson(written).toJson();
    fuzz::require(json::dump(written) == json::dump(again), "a written record reads back as itself");
}

// For records checked only for getting through the reading or refusing it with an exception;
// nothing is compared.
template <class Record>
void readOnly(const Json &value) {
    (void)Record::fromJson(value);
}

// Uses both written forms of a message. The Json object goes through the round-trip check, while
// the text from toJson is only read back and its result dropped, so a difference there goes
// unnoticed.
void message(const Json &value) {
    const Message read = Message::fromJson(value);
    const Json written = read.toJsonObject();
    fuzz::require(json::dump(Message::fromJson(written).toJsonObject()) == json::dump(written),
                  "a written message reads back as itself");
    (void)Message::fromText(read.toJson());
}

// Stands apart from roundTrip because that template calls toJson, and the Json form used here
// comes from toJsonObject.
void quickReply(const Json &value) {
    const Json written = QuickReply::fromJson(value).toJsonObject();
    fuzz::require(json::dump(QuickReply::fromJson(written).toJsonObject()) == json::dump(written),
                  "a written quick reply reads back as itself");
}

void invoice(const Json &value) {
    const auto read = Invoice::createInvoiceFromData(value);
    // An empty result on the first reading counts as a refusal. On the second it breaks the
    // promise, and the check of again comes first so that an empty result is never dereferenced.
    if (!read) return;
    const auto again = Invoice::createInvoiceFromData(read->toJson());
    fuzz::require(again && json::dump(again->toJson()) == json::dump(read->toJson()),
                  "a written invoice reads back as itself");
}

void wiConfig(const Json &value) {
    // This reader takes text, so the parsed value is dumped before each reading.
    WiConfig read = WiConfig::validateFromString(json::dump(value));
    const Json written = read.toJson();
    WiConfig again = WiConfig::validateFromString(json::dump(written));
    fuzz::require(json::dump(again.toJson()) == json::dump(written), "a written widget look reads back as itself");
}

void operatorSettings(const Json &value) {
    const OperatorSettings read = OperatorSettings::fromText(json::dump(value));
    // The written form is already text here, so the two writings are compared without a dump.
    fuzz::require(OperatorSettings::fromText(read.toText()).toText() == read.toText(),
                  "written settings read back as themselves");
}

// Checks the list functions of MDialog as a pair; roundTrip<MDialog> covers a single dialog.
void dialogs(const Json &value) {
    const QList<MDialog> read = MDialog::listFromJson(value);
    const Json written = MDialog::listToJson(read);
    fuzz::require(json::dump(MDialog::listToJson(MDialog::listFromJson(written))) == json::dump(written),
                  "written dialogs read back as themselves");
}

using Reader = void (*)(const Json &);
// The position in this table is what an input's first byte selects, so moving or adding entries
// changes the reader that a kept corpus input runs. Raise the size with each new entry: a size
// larger than the list leaves null pointers at the end.
constexpr std::array<Reader, 24> kReaders = {
    message,
    readOnly<Visitor>,
    readOnly<Operator>,
    readOnly<MWidget>,
    quickReply,
    roundTrip<Team>,
    readOnly<Visit>,
    readOnly<Di>,
    roundTrip<Asign>,
    roundTrip<Condition>,
    roundTrip<HelpCat>,
    roundTrip<HelpElement>,
    roundTrip<HelpQustion>,
    roundTrip<Hook>,
    roundTrip<MDialog>,
    dialogs,
    roundTrip<MenuChat>,
    roundTrip<MField>,
    readOnly<WorkingHRange>,
    roundTrip<OpAnalyticsModel>,
    roundTrip<WidgetAnalyticsModel>,
    invoice,
    wiConfig,
    operatorSettings,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    // The remainder keeps the index inside the table for any byte: 30 % 24 is 6, which picks
    // Visit.
    const Reader reader = kReaders[data[0] % kReaders.size()];
    try {
        // Parsing sits inside the try as well, so an exception over malformed JSON counts as a
        // refusal. A broken promise aborts instead of throwing, so the catch cannot hide it. A
        // one-byte input hands the parser empty text.
        reader(json::parseUtf8(fuzz::bytes(data + 1, size - 1)));
    } catch (const std::exception &) {
        // Refusing is allowed.
    }
    return 0;
}
