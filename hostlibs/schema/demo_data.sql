-- Demo data of the reference host: departments three levels deep with people, log categories,
-- configuration categories and items, provinces, customers and orders.
INSERT INTO personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`类别备注`,`图标索引`,`修改编号`) VALUES
('bm_1','总公司','0','部门','',1,'01'),
('bm_2','销售部','bm_1','部门','',2,'0101'),
('bm_3','华东销售组','bm_2','部门','',3,'010101'),
('bm_4','华南销售组','bm_2','部门','',3,'010102'),
('bm_5','财务部','bm_1','部门','',2,'0102'),
('bm_6','上海办事处','bm_3','部门','',4,'01010101'),
('bm_7','分公司','0','部门','',1,'02'),
('bm_8','仓储部','bm_7','部门','',2,'0201'),
('rzbl_1','工作日志','0','日志类别','',1,'1'),
('rzbl_2','会议记录','rzbl_1','日志类别','',2,'101'),
('pz_pzx_1','系统配置','0','pz_pzx','',1,'1'),
('pz_pzx_2','打印','pz_pzx_1','pz_pzx','',2,'101'),
('pz_pzx_3','界面','pz_pzx_1','pz_pzx','',2,'102'),
('khlb_1','重点客户','0','客户类别','',1,'1'),
('khlb_2','华东客户','khlb_1','客户类别','',2,'101');

INSERT INTO personnel_file (`员工编号`,`姓名`,`所属部门`) VALUES
('E001','张三','bm_2'),('E002','李四','bm_3'),('E003','王五','bm_4'),
('E004','赵六','bm_5'),('E005','钱七','bm_6'),('E006','孙八','bm_8');

INSERT INTO dq_type (`省名`,`市名`) VALUES
('江苏','南京'),('江苏','苏州'),('浙江','杭州'),('广东','广州'),('广东','深圳');

INSERT INTO kh_xx (`客户名称`,`客户类别`) VALUES
('东方贸易','khlb_1'),('华东机电','khlb_2'),('申江实业','khlb_2');

INSERT INTO pz (`配置项`,`内容`,`备注`,`最后修改人员`,`最后修改时间`,`类别编号`,`模块号`) VALUES
('打印份数','2','每张单据打印的份数','E001','2007-01-29 10:00:00','pz_pzx_2','043'),
('打印份数','1','所有模块的默认份数','E001','2007-01-29 10:00:00','pz_pzx_2','*'),
('界面字体','宋体','','E002','2007-01-29 10:05:00','pz_pzx_3','*');

INSERT INTO jxc_zb (`类别`,`模块号`,`订单号`,`日期`) VALUES
('收据','012','XS_20050310_001','2005-03-10 09:00:00'),
('普通发票','012','XS_20060621_001','2006-06-21 14:30:00'),
('增值税发票','012','XS_20070129_001','2007-01-29 10:11:55');

INSERT INTO jxc_dd_js (`模块号`,`单号`) VALUES ('012','XS_20070129_001');
INSERT INTO jxc_dd_tp (`模块号`,`单号`) VALUES ('012','XS_20070129_001');
INSERT INTO jxc_dd_wd (`模块号`,`单号`) VALUES ('012','XS_20070129_001');

INSERT INTO host_permissions (`employee`,`menu`,`rights`) VALUES ('E001','043_01','50,51,52');

-- The configuration manager's list (scheme 012_008): five items a page, so that the whole
-- configuration tree pages over three pages.
INSERT INTO host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) VALUES
('012_008','','8001','配置项,内容,模块号,类别编号,备注,最后修改人员,最后修改时间',5);

INSERT INTO pz (`配置项`,`内容`,`备注`,`最后修改人员`,`最后修改时间`,`类别编号`,`模块号`) VALUES
('系统名称','多用演示','显示在标题栏','E001','2007-01-29 09:00:00','pz_pzx_1','*'),
('启动页','订单列表','','E002','2007-01-29 09:10:00','pz_pzx_1','012'),
('自动登出分钟','30','无操作多久后登出','E001','2007-01-29 09:20:00','pz_pzx_1','*'),
('单据编号前缀','XS','销售单据','E001','2007-01-29 09:30:00','pz_pzx_1','012'),
('打印机','默认打印机','','E002','2007-01-29 10:10:00','pz_pzx_2','*'),
('打印页边距','10','毫米','E001','2007-01-29 10:20:00','pz_pzx_2','043'),
('纸张大小','A4','','E001','2007-01-29 10:25:00','pz_pzx_2','*'),
('打印预览','是','打印前先预览','E002','2007-01-29 10:30:00','pz_pzx_2','021'),
('界面字号','9','','E002','2007-01-29 10:35:00','pz_pzx_3','*'),
('列表每页行数','20','','E001','2007-01-29 10:40:00','pz_pzx_3','043'),
('窗口颜色','浅灰','','E001','2007-01-29 10:45:00','pz_pzx_3','012');

-- The personnel picker's lists: people (012_004), categories (012_005), regions (012_006) and
-- customers (012_007); the first column names the row in the picker's messages.
INSERT INTO host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) VALUES
('012_004','','4001','姓名,员工编号,所属部门',20),
('012_005','','5001','类别名称,类别编号,上级编号,分类项',20),
('012_006','','6001','省名,市名',20),
('012_007','','7001','客户名称,客户类别',20);

-- Customer categories three levels deep, with customers on every level.
INSERT INTO personmanage_sort (`类别编号`,`类别名称`,`上级编号`,`分类项`,`类别备注`,`图标索引`,`修改编号`) VALUES
('khlb_3','华南客户','khlb_1','客户类别','',2,'102'),
('khlb_4','上海客户','khlb_2','客户类别','',3,'10101'),
('khlb_5','零散客户','0','客户类别','',1,'2');

INSERT INTO kh_xx (`客户名称`,`客户类别`) VALUES
('羊城电器','khlb_3'),('浦江商贸','khlb_4'),('外滩百货','khlb_4'),('个体门店','khlb_5');

-- More people, so that several departments on each level have members.
INSERT INTO personnel_file (`员工编号`,`姓名`,`所属部门`) VALUES
('E007','周九','bm_1'),('E008','吴十','bm_3'),('E009','郑一','bm_6'),('E010','冯二','bm_7');

-- The deletion window's list of customers filed under a customer category (list code 012_010):
-- ten a page.
INSERT INTO host_schemes (`code`,`employee`,`number`,`columns`,`page_size`) VALUES
('012_010','','10001','客户名称,客户类别',10);
INSERT INTO host_permissions (`employee`,`menu`,`rights`) VALUES ('E001','1095','50,51,52');
