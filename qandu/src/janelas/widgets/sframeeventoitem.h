#ifndef SFRAMEEVENTOITEM_H
#define SFRAMEEVENTOITEM_H

#include "widgets/sframeeventoitemabstract.h"

class sFrameEventoItem : public sFrameEventoItemAbstract
{
    Q_OBJECT
public:
    sFrameEventoItem(QWidget* parent, cliConf* conf, int tipo, uint8_t reservado);
    ~sFrameEventoItem() override;

    // Time-zone id of the rule, shown beside a time of day.
    void setTexto(QString texto);
    QString getTexto() const { return texto; }

public slots:
    void cboEventoAtivado(int index, const QString& operador = QString(), const QString& valor = QString()) override;
    void carregar(QString streve) override;
    void cboLayoutWrp8_Changed(int index);

private:
    QString texto;
};

#endif // SFRAMEEVENTOITEM_H
