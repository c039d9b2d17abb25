#ifndef INICIALIZACAO_H
#define INICIALIZACAO_H

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

class cliConf;
class QSettings;

// Start-up steps of qandu, kept apart from main() so they can be tested.
namespace inicializacao {

const int CODIGO_REINICIO = 55000;

// With TZ unset, names the system's own zone file in it (":/etc/localtime"): the same
// zone, but the C library no longer looks at the file again on every local-time
// conversion. Called first thing at start-up.
void fixarFusoDoSistema();

// A login takes and frees tens of MB at once (answers, rows, texts): the memory freed stays
// in the process (no trim of the heap's top, large blocks from the heap rather than a
// mapping of their own) so that the next login of the session reuses it instead of
// faulting fresh pages in. Where the system gives huge pages only to memory that asks for
// them, the process starts itself once more (same arguments) with the allocator asking for
// them: the first login's heap then faults in hundreds of pages, not tens of thousands. It
// starts again by the path it was started by, so that it keeps its process name, and only
// when that path is the running program (not when started through the dynamic loader).
// Called first thing in main(), with main's arguments.
void reterMemoriaLiberada(char* argv[]);

// The options that only print (version, help): printed on the standard error stream and 0
// returned; -1 when there is none. Needs no application object and no display.
int opcaoQueSoImprime(const QStringList& args);

// Reads the command line. Returns -1 to go on, or the exit code to end with.
int processarLinhaComando(const QStringList& args, cliConf* conf, uint8_t* mascara, QString* arquivo);

QString textoVersao();
QString textoAjuda();

// True when the text is a host name or an IP address (no blanks, quotes or switches).
bool hostProxyValido(const QString& host);

// Sets QTWEBENGINE_CHROMIUM_FLAGS from the saved proxy of group janProxy when it is usable.
// Returns true when the variable was set.
bool configurarProxyWebEngine(QSettings& settings);

// Chooses the locale of the interface (before mapping onto the supported ones).
QLocale escolherLocale(cliConf* conf, bool reinicio, QSettings& settings);

} // namespace inicializacao

#endif
