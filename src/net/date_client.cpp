/*
 * Asks for the date page and passes its text on unparsed.
 */
#include "net/date_client.h"

#include "net/requests.h"

namespace net {

void DateClient::Fetch(Reply<std::string> reply) {
  requests.Ask(Requests::Kind::Page, wire::dateTarget, {}, std::move(reply));
}

}  // namespace net
