#ifndef ABRIDORRELATORIO_H
#define ABRIDORRELATORIO_H

// Opens the window of each HTML report the decoder hands over; the window of the
// previous report goes when the next one opens.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <cstdint>

class cliConf;
class comandos;
class frmRelatorio;
class QWidget;

class abridorRelatorio : public QObject
{
    Q_OBJECT

public:
    // The windows open over janelaPai (none: top-level) and pass their notices on as the
    // decoder's.
    abridorRelatorio(comandos* cmd, QWidget* janelaPai, cliConf* conf, QObject* parent = nullptr);
    ~abridorRelatorio() override;

    frmRelatorio* atual() const;

public slots:
    void abrir(const QByteArray& html, uint32_t reloid);

private:
    comandos* cmd;
    QWidget* janelaPai;
    cliConf* conf;
    QPointer<frmRelatorio> relatorio;
};

#endif
