#ifndef FRMCADAUSENCIA_H
#define FRMCADAUSENCIA_H

#include <QDate>
#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Editor of one absence.
class frmCadAusencia : public QDialog
{
    Q_OBJECT

public:
    frmCadAusencia(QWidget* parent, cliConf* conf, uint32_t ausoid, const QString& motorista, uint32_t motoid, uint32_t justificativa, uint32_t tipo, const QDate& inicio, const QDate& fim);
    ~frmCadAusencia() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
