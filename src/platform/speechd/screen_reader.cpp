// Whether the desktop's screen reader is on, for --speech auto: GNOME's
// setting (org.gnome.desktop.a11y.applications screen-reader-enabled), or
// the AT-SPI bus's ScreenReaderEnabled, which other desktops set and which
// follows GNOME's setting where the bus runs. The bus is asked without
// starting it, and for a second at most.

#include <gio/gio.h>

#include "platform/system.h"

namespace vizer {
namespace {

constexpr const char* a11y_schema = "org.gnome.desktop.a11y.applications";
constexpr const char* a11y_key = "screen-reader-enabled";
constexpr int bus_answer_ms = 1000;

bool gnome_screen_reader_on() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) return false;
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, a11y_schema, TRUE);
  if (schema == nullptr) return false;
  bool on = false;
  if (g_settings_schema_has_key(schema, a11y_key)) {
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    on = g_settings_get_boolean(settings, a11y_key) != FALSE;
    g_object_unref(settings);
  }
  g_settings_schema_unref(schema);
  return on;
}

bool at_spi_screen_reader_on() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.a11y.Status", "ScreenReaderEnabled"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, bus_answer_ms, nullptr, nullptr);
  g_object_unref(bus);
  if (reply == nullptr) return false;
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  const bool on =
      g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value) != FALSE;
  g_variant_unref(value);
  g_variant_unref(reply);
  return on;
}

}  // namespace

bool screen_reader_on() {
  return gnome_screen_reader_on() || at_spi_screen_reader_on();
}

}  // namespace vizer
