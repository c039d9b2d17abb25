#ifndef FRMLOCALIZARENDERECO_H
#define FRMLOCALIZARENDERECO_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Address search of a map window.
class frmLocalizarEndereco : public QDialog
{
    Q_OBJECT

public:
    frmLocalizarEndereco(QWidget* parent, cliConf* conf);
    ~frmLocalizarEndereco() override;

    // Back to the state of a window never used.
    void limpar();

signals:
    void report(QObject* solicitante);

private:
    cliConf* conf;
};

#endif
