// BlueZ: its service lists the paired devices over D-Bus, and the link is an RFCOMM socket.
#include <bluetooth/bluetooth.h>
#include <bluetooth/rfcomm.h>
#include <bluetooth/sdp.h>
#include <bluetooth/sdp_lib.h>
#include <dbus/dbus.h>

#include <cerrno>
#include <cstdlib>

#include "platform/handle.h"
#include "platform/ports.h"
#include "platform/posix/descriptor_channel.h"

namespace zelt::platform {
namespace {

constexpr char kService[] = "org.bluez";
// A pointer and not an array, because D-Bus takes the address of a char pointer when it appends a
// string.
constexpr const char* kAdapterInterface = "org.bluez.Adapter1";
// In milliseconds, for each call.
constexpr int kCallTimeOut = 5000;

void CloseBus(DBusConnection* bus) {
  // A private connection has to be closed before its last reference is dropped; unref alone does
  // not do it.
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
}

using Bus = Handle<DBusConnection, CloseBus>;
using Message = Handle<DBusMessage, dbus_message_unref>;

// Null when the service does not answer.
Message Call(const Bus& bus, const Message& request) {
  DBusError error;
  dbus_error_init(&error);
  const ScopeExit free_error([&] { dbus_error_free(&error); });
  Message reply(dbus_connection_send_with_reply_and_block(bus.get(), request.get(), kCallTimeOut, &error));
  // Refused access is thrown so that it can be told from a missing service. Other errors leave the
  // reply null.
  if (dbus_error_has_name(&error, DBUS_ERROR_ACCESS_DENIED)) throw Failure("BlueZ", EACCES, error.message);
  return reply;
}

// A value of another type counts as absent and gives zero, false or null. T must have the size
// D-Bus writes: dbus_bool_t takes four bytes, so a C++ bool would be overrun.
template <class T>
T ValueOf(DBusMessageIter& item, int type) {
  T value{};
  if (dbus_message_iter_get_arg_type(&item) == type) dbus_message_iter_get_basic(&item, &value);
  return value;
}

// The text belongs to the message, so it is copied. Object paths are a type of their own and need
// DBUS_TYPE_OBJECT_PATH.
std::string TextOf(DBusMessageIter& item, int type = DBUS_TYPE_STRING) {
  const char* const text = ValueOf<const char*>(item, type);
  return text ? text : "";
}

// Calls visit(key, value) for each entry of a dictionary, with a variant already opened.
template <class Visit>
void ForEachEntry(DBusMessageIter& dictionary, int key_type, Visit visit) {
  // Dictionaries travel as arrays of key and value pairs. Anything else is treated as having no
  // entries.
  if (dbus_message_iter_get_arg_type(&dictionary) != DBUS_TYPE_ARRAY) return;
  DBusMessageIter entries, entry, variant;
  for (dbus_message_iter_recurse(&dictionary, &entries);
       dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&entries)) {
    dbus_message_iter_recurse(&entries, &entry);
    const std::string key = TextOf(entry, key_type);
    dbus_message_iter_next(&entry);
    const bool is_variant = dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_VARIANT;
    if (is_variant) dbus_message_iter_recurse(&entry, &variant);
    // Property values come wrapped in variants, while the outer dictionaries hold further
    // dictionaries directly; the visitor gets the inner value in both cases. It may move this
    // iterator, since the loop advances only entries.
    visit(key, is_variant ? variant : entry);
  }
}

// Returns whether the adapter is on, switching it on when needed. False means that the service did
// not answer, and the caller may then try another adapter.
bool PowerOn(const Bus& bus, const std::string& adapter, DBusMessageIter& properties) {
  dbus_bool_t powered = false;
  const char* const property = "Powered";
  ForEachEntry(properties, DBUS_TYPE_STRING, [&](const std::string& name, DBusMessageIter& value) {
    if (name == property) powered = ValueOf<dbus_bool_t>(value, DBUS_TYPE_BOOLEAN);
  });
  if (powered) return true;

  powered = true;
  const Message request(dbus_message_new_method_call(kService, adapter.c_str(), DBUS_INTERFACE_PROPERTIES, "Set"));
  DBusMessageIter arguments, variant;
  dbus_message_iter_init_append(request.get(), &arguments);
  // Set expects the interface, the property name and the value in this order. Basic values are
  // passed by address, which for a string is the address of its pointer.
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &kAdapterInterface);
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &property);
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING, &variant);
  dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &powered);
  // The variant has to be closed before the message is sent, or its contents are incomplete.
  dbus_message_iter_close_container(&arguments, &variant);
  return Call(bus, request) != nullptr;
}

// Properties arrive in any order, so all of them are gathered before the paired flag decides
// whether the device is kept.
void AddIfPaired(DBusMessageIter& properties, std::vector<BluetoothDevice>& devices) {
  BluetoothDevice device;
  bool paired = false;
  ForEachEntry(properties, DBUS_TYPE_STRING, [&](const std::string& name, DBusMessageIter& value) {
    if (name == "Paired") paired = ValueOf<dbus_bool_t>(value, DBUS_TYPE_BOOLEAN);
    if (name == "Alias") device.name = TextOf(value);  // the device's own name, unless the user gave it another
    if (name == "Class") device.device_class = ValueOf<dbus_uint32_t>(value, DBUS_TYPE_UINT32);
    if (name == "Address") {
      std::string digits = TextOf(value);
      // Without the colons the text is one hexadecimal number with the first pair highest: an
      // ending of 0A:0B gives a number ending in 0x0A0B.
      std::erase(digits, ':');
      device.address = std::strtoull(digits.c_str(), nullptr, 16);
    }
  });
  if (paired) devices.push_back(std::move(device));
}

// Returns 0 when the record names no RFCOMM channel, so that the caller goes on to the next
// record.
int RfcommChannelOf(const sdp_record_t* record) {
  sdp_list_t* protocols = nullptr;
  if (sdp_get_access_protos(record, &protocols) != 0) return 0;
  const int channel = sdp_get_proto_port(protocols, RFCOMM_UUID);
  // The result is a list of lists. The callback frees the nodes of each inner list, and its null
  // argument leaves the data they point to alone.
  sdp_list_free(protocols, [](void* stack) { sdp_list_free(static_cast<sdp_list_t*>(stack), nullptr); });
  return channel;
}

// Asks the device on which channel it offers the serial port profile.
std::uint8_t SerialPortChannel(const bdaddr_t& device) {
  // An address of zeros lets the system pick the local adapter.
  const bdaddr_t any_adapter{};
  const Handle<sdp_session_t, sdp_close> session(sdp_connect(&any_adapter, &device, SDP_RETRY_IF_BUSY));
  if (!session) ThrowLastError("sdp_connect");

  uuid_t profile;
  sdp_uuid16_create(&profile, SERIAL_PORT_SVCLASS_ID);
  std::uint16_t attribute = SDP_ATTR_PROTO_DESC_LIST;
  // These one-element lists live on the stack and must not go to sdp_list_free. Individual
  // attributes are passed as 16-bit numbers, which is why attribute has that type.
  const sdp_list_t search{nullptr, &profile}, attributes{nullptr, &attribute};
  sdp_list_t* records = nullptr;
  if (sdp_service_search_attr_req(session.get(), &search, SDP_ATTR_REQ_INDIVIDUAL, &attributes, &records) != 0) {
    ThrowLastError("sdp_service_search");
  }
  int channel = 0;
  // The first record with a usable channel ends the search.
  for (const sdp_list_t* item = records; item && channel <= 0; item = item->next) {
    channel = RfcommChannelOf(static_cast<const sdp_record_t*>(item->data));
  }
  // The records are freed before the check below can throw; the channel is a plain number by then.
  sdp_list_free(records, [](void* record) { sdp_record_free(static_cast<sdp_record_t*>(record)); });
  if (channel <= 0) ThrowError("sdp_service_search", EPROTONOSUPPORT);
  return static_cast<std::uint8_t>(channel);
}

}  // namespace

std::optional<std::vector<BluetoothDevice>> Ports::PairedDevices() {
  // A private connection can be configured and closed without disturbing one that the host shares
  // through the same library.
  const Bus bus(dbus_bus_get_private(DBUS_BUS_SYSTEM, nullptr));
  if (!bus) return std::nullopt;
  dbus_connection_set_exit_on_disconnect(bus.get(), false);  // by default the library would end the host
  const Message reply = Call(bus, Message(dbus_message_new_method_call(
                                      kService, "/", "org.freedesktop.DBus.ObjectManager", "GetManagedObjects")));
  DBusMessageIter objects;
  // No value means that there is no service or no adapter, whereas an empty list means that an
  // adapter has no paired devices.
  if (!reply || !dbus_message_iter_init(reply.get(), &objects)) return std::nullopt;

  bool has_adapter = false;
  std::vector<BluetoothDevice> devices;
  // The reply nests object paths, then interfaces, then properties, hence the two loops. Devices
  // are collected even before an adapter has been seen, because objects come in no fixed order.
  ForEachEntry(objects, DBUS_TYPE_OBJECT_PATH, [&](const std::string& path, DBusMessageIter& interfaces) {
    ForEachEntry(interfaces, DBUS_TYPE_STRING, [&](const std::string& interface, DBusMessageIter& properties) {
      // Once one adapter is on, the others are left as they are.
      if (interface == kAdapterInterface && !has_adapter) has_adapter = PowerOn(bus, path, properties);
      if (interface == "org.bluez.Device1") AddIfPaired(properties, devices);
    });
  });
  if (!has_adapter) return std::nullopt;
  return devices;
}

std::unique_ptr<Channel> Ports::OpenBluetooth(std::uint64_t address, Milliseconds timeout) {
  sockaddr_rc remote{};
  remote.rc_family = AF_BLUETOOTH;
  // The socket address holds the lowest byte first: a number ending in 0x0A0B gives b[0] = 0x0B
  // and b[1] = 0x0A.
  for (int i = 0; i < 6; ++i) remote.rc_bdaddr.b[i] = static_cast<std::uint8_t>(address >> 8 * i);
  // The channel differs between devices, so it is asked for before each connection.
  remote.rc_channel = SerialPortChannel(remote.rc_bdaddr);
  return ConnectSocket(reinterpret_cast<const sockaddr*>(&remote), sizeof remote, BTPROTO_RFCOMM, timeout);
}

}  // namespace zelt::platform
