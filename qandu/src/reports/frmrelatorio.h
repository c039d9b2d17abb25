#ifndef FRMRELATORIO_H
#define FRMRELATORIO_H

#include <QDialog>
#include <QVariantList>
#include <cstdint>

class cliConf;
class QTextBrowser;

// Window of an HTML report of the service. It takes over the zero-terminated buffer
// it is given and releases it when it is destroyed; closing only hides it.
class frmRelatorio : public QDialog
{
    Q_OBJECT

public:
    frmRelatorio(char* html, uint32_t tamanho, QWidget* parent, cliConf* conf, uint32_t reloid);
    ~frmRelatorio() override;

    uint32_t getReloid() const { return reloid; }
    QTextBrowser* navegador() const { return texto; }

signals:
    void novoEvento(uint16_t comando, QVariantList lstDados);

private:
    char* html;
    uint32_t tamanho;
    cliConf* conf;
    uint32_t reloid;
    QTextBrowser* texto;
};

#endif // FRMRELATORIO_H
