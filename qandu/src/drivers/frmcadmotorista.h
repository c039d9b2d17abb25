#ifndef FRMCADMOTORISTA_H
#define FRMCADMOTORISTA_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Driver register.
class frmCadMotorista : public QDialog
{
    Q_OBJECT

public:
    frmCadMotorista(QWidget* parent, cliConf* conf);
    ~frmCadMotorista() override;

    // Back to the state of a window never used.
    void limpar();
    // Shows the chosen driver's password in a box.
    void mostrarSenhaMotorista();
    // Password of the driver chosen in the register.
    void setSenhaEscolhida(const QString& senha) { senhaEscolhida = senha; }

private:
    cliConf* conf;
    QString senhaEscolhida;
};

#endif
