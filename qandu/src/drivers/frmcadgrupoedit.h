#ifndef FRMCADGRUPOEDIT_H
#define FRMCADGRUPOEDIT_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

// Editor of one driver group.
class frmCadGrupoEdit : public QDialog
{
    Q_OBJECT

public:
    frmCadGrupoEdit(QWidget* parent, cliConf* conf, uint32_t mogroid, const QString& nome, const QString& filial);
    ~frmCadGrupoEdit() override;

    // Back to the state of a window never used.
    void limpar();

private:
    cliConf* conf;
};

#endif
