#ifndef FRMBUSCAR_H
#define FRMBUSCAR_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "ui_dlgBuscar.h"

class cliConf;

// Modal pick of one Ymr area (kind 0), reference point (1), point group of a point layout
// (2) or route fence (3, nothing listed), searched by a case-insensitive pattern.
class frmBuscar : public QDialog, private Ui::dlgBuscar
{
    Q_OBJECT

public:
    frmBuscar(QWidget* parent, cliConf* conf, uint8_t tipo);
    ~frmBuscar() override;

    void setGrupos(const QList<QStringList>& grupos) { this->grupos = grupos; }
    void setOidLayout(uint32_t oidLayout) { this->oidLayout = oidLayout; }
    uint32_t getOid() const { return oid; }
    QString getTexto() const { return texto; }
    uint32_t getOidLayout() const { return oidLayout; }

public slots:
    int exec() override;

private slots:
    void on_btnBuscar_clicked();
    void on_btnOk_clicked();
    void on_cmbLayoutGrupoPontos_currentIndexChanged(int index);

private:
    void carregar();
    void buscar(const QString& padrao);
    void buscarAreas(const QRegExp& padrao);
    void buscarPontos(const QRegExp& padrao);
    void buscarGrupos(const QRegExp& padrao);
    void buscarCercasRota(const QRegExp& padrao);
    void listarGrupos(const QRegExp* padrao);
    void adicionar(const QString& texto, const QVariant& id);
    void informar(const QString& texto);

    cliConf* conf;
    uint8_t tipo;
    uint32_t oid = 0;
    uint32_t oidLayout = 0;
    QString texto;
    QList<QStringList> grupos;
};

#endif
