-- The host tables the module reads and writes, and the reference host's own tables.
-- Every table is GBK; run on a database created with CHARACTER SET gbk.

CREATE TABLE personmanage_sort (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `类别编号` VARCHAR(100) NOT NULL DEFAULT '',
  `类别名称` VARCHAR(200) NOT NULL DEFAULT '',
  `上级编号` VARCHAR(100) NOT NULL DEFAULT '0',
  `分类项` VARCHAR(100) NOT NULL DEFAULT '',
  `类别备注` VARCHAR(500) NOT NULL DEFAULT '',
  `图标索引` INT NOT NULL DEFAULT 0,
  `修改编号` VARCHAR(100) NOT NULL DEFAULT '',
  KEY `by_parent` (`分类项`, `上级编号`),
  KEY `by_number` (`分类项`, `类别编号`),
  -- The personnel picker's walk over a branch also looks children up by parent alone.
  KEY `by_parent_number` (`上级编号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE pz (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `配置项` VARCHAR(200) NOT NULL DEFAULT '',
  `内容` TEXT,
  `备注` VARCHAR(500) NOT NULL DEFAULT '',
  `最后修改人员` VARCHAR(50) NOT NULL DEFAULT '',
  `最后修改时间` DATETIME NULL,
  `类别编号` VARCHAR(100) NOT NULL DEFAULT '',
  `模块号` VARCHAR(20) NOT NULL DEFAULT '',
  KEY `by_item` (`配置项`, `模块号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE personnel_file (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `员工编号` VARCHAR(50) NOT NULL DEFAULT '',
  `姓名` VARCHAR(100) NOT NULL DEFAULT '',
  `所属部门` VARCHAR(100) NOT NULL DEFAULT '',
  KEY `by_department` (`所属部门`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE dq_type (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `省名` VARCHAR(100) NOT NULL DEFAULT '',
  `市名` VARCHAR(100) NOT NULL DEFAULT ''
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE kh_xx (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `客户名称` VARCHAR(200) NOT NULL DEFAULT '',
  `客户类别` VARCHAR(100) NOT NULL DEFAULT '',
  KEY `by_category` (`客户类别`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE jxc_zb (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `类别` VARCHAR(100) NOT NULL DEFAULT '',
  `模块号` VARCHAR(20) NOT NULL DEFAULT '',
  `订单号` VARCHAR(100) NOT NULL DEFAULT '',
  `日期` DATETIME NULL,
  KEY `by_order` (`模块号`, `订单号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE jxc_dd_js (
  `id` INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `模块号` VARCHAR(20) NOT NULL DEFAULT '',
  `单号` VARCHAR(100) NOT NULL DEFAULT '',
  KEY `by_order` (`模块号`, `单号`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

CREATE TABLE jxc_dd_tp LIKE jxc_dd_js;
CREATE TABLE jxc_dd_wd LIKE jxc_dd_js;

-- The reference host's own tables.

-- Message texts by code; style is a message-box style (4 asks Yes/No).
CREATE TABLE host_messages (
  `code` VARCHAR(40) NOT NULL PRIMARY KEY,
  `text` VARCHAR(500) NOT NULL DEFAULT '',
  `style` INT NOT NULL DEFAULT 64
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- Permission texts: the codes an employee holds for a menu, joined by ",".
CREATE TABLE host_permissions (
  `employee` VARCHAR(50) NOT NULL,
  `menu` VARCHAR(50) NOT NULL,
  `rights` VARCHAR(200) NOT NULL DEFAULT '',
  PRIMARY KEY (`employee`, `menu`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;

-- List-layout schemes: the scheme number of a list code, per employee ('' for everyone), with
-- the columns it shows (comma-separated column names) and its page size.
CREATE TABLE host_schemes (
  `code` VARCHAR(40) NOT NULL,
  `employee` VARCHAR(50) NOT NULL DEFAULT '',
  `number` VARCHAR(40) NOT NULL,
  `columns` VARCHAR(500) NOT NULL DEFAULT '',
  `page_size` INT NOT NULL DEFAULT 20,
  PRIMARY KEY (`code`, `employee`)
) ENGINE=InnoDB DEFAULT CHARSET=gbk;
